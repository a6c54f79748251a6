"""A speech server for Orca that speaks nothing: the test reads what Orca would say
from the lines `SPEECH OUTPUT: '…'` of Orca's debug file, which Orca writes before it
hands a text to its server. A machine without a sound card needs no speech daemon."""

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _einziger = None

    @staticmethod
    def getFactoryName():
        return "Stumm"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._einziger is None:
            SpeechServer._einziger = SpeechServer()
        return SpeechServer._einziger

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._einziger = None

    def getInfo(self):
        return ["Stumm", "stumm"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        pass

    def speakCharacter(self, character, acss=None):
        pass

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
